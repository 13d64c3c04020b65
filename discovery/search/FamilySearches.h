#pragma once

#include "discovery/search/FamilySearch.h"

#include <memory>
#include <vector>

// Every family's search, made for one window: the one list that registers a family with the
// engine (its rules are in core/Families.cpp, its web exchanges in camweb/FamilyWeb.cpp).
// In the order their sockets are opened.
std::vector<std::unique_ptr<FamilySearch>> MakeFamilySearches(const FamilyContext &context);

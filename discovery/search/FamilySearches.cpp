/*
 * Builds one search object per family from the same context, so they all work on one device list
 * and one set of endpoints, which must outlive them.
 */
#include "discovery/search/FamilySearches.h"

#include "discovery/search/K5Family.h"
#include "discovery/search/K8Family.h"
#include "discovery/search/K9Family.h"
#include "discovery/search/OnvifFamily.h"
#include "discovery/search/W4Family.h"
#include "discovery/search/WFamily.h"

std::vector<std::unique_ptr<FamilySearch>> MakeFamilySearches(const FamilyContext &context)
{
  // None is given a QObject parent, so the unique_ptr alone deletes it.
  std::vector<std::unique_ptr<FamilySearch>> all;
  all.push_back(std::make_unique<K5Family>(context));
  all.push_back(std::make_unique<K8Family>(context));
  all.push_back(std::make_unique<K9Family>(context));
  all.push_back(std::make_unique<WFamily>(context));
  all.push_back(std::make_unique<W4Family>(context));
  all.push_back(std::make_unique<OnvifFamily>(context));
  return all;
}

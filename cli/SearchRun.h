#pragma once

#include <functional>

class SearchSession;
struct AppConfig;

// Runs the finder's search cycle once a second: a cycle at once, then on every tick a cycle
// and aging, until `seconds` have passed (the last replies get their full second) or until
// `done` returns true after a reply round. Returns whether `done` was met.
bool RunSearchCycles(SearchSession &session, int seconds, const std::function<bool()> &done = {});

// Opens a finder-layout session with the CLI's settings (a port that cannot be bound is
// reported and gives Exit::Failure), searches for `seconds`, then hands the session on.
int WithSearchedSession(int seconds, const std::function<int(SearchSession &, const AppConfig &)> &then);

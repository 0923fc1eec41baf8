#pragma once
// Ghost files on the web page: while one of these lives, the page can take the running
// game's best run of a level as a file to download, and hand it a friend's file to race
// (nitroExportGhost and nitroImportGhost, in WebPageGhosts.cpp), with the same checks as
// --export-ghost and --import-ghost on the desktop, on the game's live save. On the
// desktop it does nothing: files come and go by the command line there.
#include <string>

namespace eng {
class Engine;
} // namespace eng

namespace game::replay {

class PageGhosts {
public:
    /// `buildVersion`: the build whose recordings are written and taken.
    PageGhosts(eng::Engine& engine, std::string buildVersion);
    ~PageGhosts();
    PageGhosts(const PageGhosts&) = delete;
    PageGhosts& operator=(const PageGhosts&) = delete;
};

} // namespace game::replay

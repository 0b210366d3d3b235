// A save can outlive the tables that it was made with, and name a level, a league or a head that is
// no longer there.
#pragma once

namespace glamlet {

// Replaces each value of PlayerData that makes no sense, with a line in the log, and keeps the
// rest.
void MendRecord();

}  // namespace glamlet

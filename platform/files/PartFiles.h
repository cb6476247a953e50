// The part file a writer fills beside its target and renames into place when
// it is done: ".<name>.part-<pid>-<n>", hidden, named by the writing process.
// A write that was killed leaves its part file behind; the next write of the
// same target clears those of writers that no longer run.
#pragma once

#include <filesystem>
#include <string>

// Whether a file name is that of a part file or folder (".<target>.part-…").
bool IsPartName(const std::string& name);

// A new part file name beside the target, unique within this process.
std::filesystem::path PartFileBeside(const std::filesystem::path& target);

// Removes the target's part files whose process no longer runs; those of
// running processes, this one included, links and every other name stay.
void RemoveLeftPartFiles(const std::filesystem::path& target);
// The same for part folders (a folder written as a whole), with what they hold.
void RemoveLeftPartFolders(const std::filesystem::path& target);
enum class PartKind { File, Folder, Either };
// Removes the parts of the kind, of every target in the folder, whose
// writing process no longer runs.
void RemoveLeftPartsIn(const std::filesystem::path& folder, PartKind kind);
// Removes the files beside the target named ".<target><mark><pid>-<n>...",
// with that many numbers after the process id, whose writer no longer runs:
// the unfinished files of another writer's own naming.
void RemoveLeftMarkedFiles(const std::filesystem::path& target, const std::string& mark, int numbersAfterId);

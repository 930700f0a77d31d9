#pragma once
// Where this process finds the files the program ships (defaults, help pages,
// catalogue files): "data" beside the executable in a build tree, else the
// installed share folder. Every reader of shipped files asks here.
#include <filesystem>

namespace klb::gui {

// Looked up once from the executable's folder, unless set.
std::filesystem::path shippedDataFolder();

// Points the lookup at another folder (tests: the checkout's files).
void setShippedDataFolder(std::filesystem::path folder);

}  // namespace klb::gui

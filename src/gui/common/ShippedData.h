#pragma once
// Where this process finds the files the program ships (defaults, help pages,
// catalogue files): "data" beside the executable in a build tree, else the
// installed share folder. Every reader of shipped files asks here.
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/datapaths.h"

class QWidget;

namespace klb::gui {

// Looked up once from the executable's folder, unless set.
std::filesystem::path shippedDataFolder();

// Points the lookup at another folder (tests: the checkout's files).
void setShippedDataFolder(std::filesystem::path folder);

// Tells at start-up which shipped defaults (or data folders) could not be
// made in the data folder, naming them and the first reason, and the line
// `avvisoDisco` of the defaults copied in spite of the disk's error; nothing
// when both are empty.
void avvisaPredefinitiNonCopiati(QWidget* parent, const std::vector<PredefinitoNonCopiato>& elenco,
                                 const std::string& avvisoDisco = {});

}  // namespace klb::gui

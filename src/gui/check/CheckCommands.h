#pragma once
// The column debug window's commands: "Debug della colonna Vincente"
// (Statistics menu), "Debug" (condition menu and the panel's cell).
namespace klb::gui {

class MainFrame;

void installaVerificaColonna(MainFrame& w);

}  // namespace klb::gui

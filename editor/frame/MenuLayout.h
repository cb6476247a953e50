// The main window's menu (resource 128) as data, in menu order.
#pragma once

#include <vector>

struct MenuItemEntry {
    const wchar_t* text;  // nullptr: a separator
    int id;
};

struct MenuPopupEntry {
    const wchar_t* title;
    std::vector<MenuItemEntry> items;
};

const std::vector<MenuPopupEntry>& MainMenuLayout();

// The accelerators of the frame: key sequence text ("Ctrl+N") and command.
struct AcceleratorEntry {
    const char* keys;
    int id;
};
const std::vector<AcceleratorEntry>& FrameAccelerators();

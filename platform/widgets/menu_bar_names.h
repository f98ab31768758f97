#pragma once

namespace platform {

// What a screen reader reads of an item straight on a menu bar: its words, without the blanks
// that pad it on the screen or its mnemonic mark ("Nuovo          " is read "Nuovo"; speech
// skips the blanks, a braille display would show each of them). Otherwise the item is read as
// Qt reads it: a menu item where the bar draws it, focused while the keyboard is on it, pressed
// by a screen reader as by a click. An item that opens a menu is left to Qt. For every menu bar
// of the program; once is enough, before a menu bar is first read.
void nameMenuBarItemsByTheirWords();

} // namespace platform

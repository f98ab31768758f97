#pragma once

class QApplication;

// What the program sets up once before its first screen: the fixed look of the buttons, the
// desktop's language for the message boxes, the program's name and icon.
void PreparaApplicazione(QApplication& app);

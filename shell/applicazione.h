#pragma once

class QApplication;

// What the program sets up once before its first screen: the fixed look of the buttons, the
// desktop's language for the message boxes, the program's name and icon, and the pictures for
// denser screens (immagini-dense.rcc beside the program).
void PreparaApplicazione(QApplication& app);

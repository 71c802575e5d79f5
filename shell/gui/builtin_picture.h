// The program's own pictures, drawn in code: the landscape the main window shows when there
// is no "mainbild.jpg", and the application icon. Both need no screen, only QPainter.
#pragma once

#include <QIcon>
#include <QImage>

namespace pendrix {

// A morning landscape with a road into the hills and a runner on it.
QImage EingebautesBild();
// The icon in one size (square, transparent corners).
QImage AnwendungsSymbolBild(int size);
// The icon in the sizes a desktop asks for.
QIcon AnwendungsSymbol();

}  // namespace pendrix

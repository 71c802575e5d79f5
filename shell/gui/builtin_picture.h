// The program's own pictures, drawn in code: the landscape the main window shows when there
// is no "mainbild.jpg", the application icon and the icon of a diary file. They need no screen,
// only QPainter.
#pragma once

#include <QIcon>
#include <QImage>

namespace pendrix {

// A morning landscape with a road into the hills and a runner on it.
QImage EingebautesBild();
// The icon in one size (square, transparent corners).
QImage AnwendungsSymbolBild(int size);
// The icon of a diary file: a page with a folded corner that carries the program's icon
// (square, transparent around the page).
QImage TagebuchSymbolBild(int size);
// The icon in the sizes a desktop asks for.
QIcon AnwendungsSymbol();

}  // namespace pendrix

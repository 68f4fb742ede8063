#pragma once
// What the view's command files share: the wait cursor, and the main window's current choices
// as the commands read them.

#include "base/windows_types.h"

#include <QApplication>

class CMainFrame;

// The wait cursor for the life of the object.
class CCursorEspera {
public:
    CCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CCursorEspera() { QApplication::restoreOverrideCursor(); }
    CCursorEspera(const CCursorEspera&) = delete;
    CCursorEspera& operator=(const CCursorEspera&) = delete;
};

// The main window's drop-down choices; a view outside a main window gets the choices the main
// window starts with.
struct CEleccionesMarco {
    COLORREF crColorTexto;
    COLORREF crResaltar;
    int nVineta;
    int nBorde;
};
CEleccionesMarco EleccionesMarco(const CMainFrame* pMarco);

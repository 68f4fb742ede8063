#pragma once
// What the view's command files share: the wait cursor, and the main window's current choices
// as the commands read them.

#include "base/windows_types.h"
#include "framework/waitcursor.h"

#include <QApplication>

class CMainFrame;

// The wait cursor for the life of the object.
using CCursorEspera = framework::CWaitCursor;

// The main window's drop-down choices; a view outside a main window gets the choices the main
// window starts with.
struct CEleccionesMarco {
    COLORREF crColorTexto;
    COLORREF crResaltar;
    int nVineta;
    int nBorde;
};
CEleccionesMarco EleccionesMarco(const CMainFrame* pMarco);

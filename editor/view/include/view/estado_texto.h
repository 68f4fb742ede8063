#pragma once
// A snapshot of the text state of a control, made on the stack around an edit: the character
// format at the caret and the selection with the caret, each saved and restored in pairs within
// the same operation.

#include "base/windows_types.h"
#include "ter/types.h"

class CEstadoTexto {
public:
    explicit CEstadoTexto(ter::HWND hWnd);
    virtual ~CEstadoTexto() = default;

    // The typeface, points, style bits and colours of the character at the caret.
    void GuardarRadidar();
    // Puts back what GuardarRadidar read, without repaint; nothing when it read nothing.
    void RestaurarRadidar();
    // The selection (when there is one) and the caret's absolute position.
    void GuardarSeleccion();
    // Selects the saved selection again, or removes the selection, then puts the caret back.
    void RestaurarSeleccion();
    // TRUE when exactly one character of one line is selected and the caret stands at its start.
    BOOL EsUnCaracterSeleccionado();

    ter::HWND m_hWnd;
    BOOL m_bRadidarGuardado = FALSE;
    BOOL m_bColoresGuardados = FALSE;
    char m_szFuente[36] = {};
    int m_nPuntos = 0;
    UINT m_nEstilo = 0;
    COLORREF m_crTexto = 0;
    COLORREF m_crFondo = 0;
    int m_nLinea1 = 0;
    int m_nCol1 = 0;
    int m_nLinea2 = 0;
    int m_nCol2 = 0;
    BOOL m_bHaySeleccion = FALSE;
    long m_nPosCursor = -1;  // -1: none saved
};

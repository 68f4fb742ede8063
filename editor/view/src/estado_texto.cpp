#include "view/estado_texto.h"

#include "base/cp1252.h"
#include "ter/ter.h"

#include <cstring>

CEstadoTexto::CEstadoTexto(ter::HWND hWnd) : m_hWnd(hWnd) {}

void CEstadoTexto::GuardarRadidar() {
    const int nFuente = ter::GetTerFontId(m_hWnd, -1, 0);
    m_bRadidarGuardado =
        ter::GetFontInfo(m_hWnd, nFuente, m_szFuente, &m_nPuntos, &m_nEstilo, sizeof m_szFuente);
    if (m_bRadidarGuardado)
        m_bColoresGuardados = ter::GetTerFontColors(m_hWnd, nFuente, &m_crTexto, &m_crFondo);
}

void CEstadoTexto::RestaurarRadidar() {
    if (!m_bRadidarGuardado) return;
    ter::SetTerCharStyle(m_hWnd, ter::kStyleAll, FALSE, FALSE);
    if (m_nEstilo != 0) ter::SetTerCharStyle(m_hWnd, m_nEstilo, TRUE, FALSE);
    const QByteArray fuente(m_szFuente, static_cast<int>(strnlen(m_szFuente, sizeof m_szFuente)));
    ter::SetTerFont(m_hWnd, cp1252::decode(fuente), FALSE);
    ter::SetTerPointSize(m_hWnd, m_nPuntos, FALSE);
    if (m_bColoresGuardados) {
        ter::SetTerTextColor(m_hWnd, m_crTexto, FALSE);
        ter::SetTerBkColor(m_hWnd, m_crFondo, FALSE);
    }
}

void CEstadoTexto::GuardarSeleccion() {
    ter::TerUpdateSelection(m_hWnd);
    long nLinea1 = 0;
    long nLinea2 = 0;
    m_bHaySeleccion = ter::GetTerSelection(m_hWnd, &nLinea1, &m_nCol1, &nLinea2, &m_nCol2);
    m_nLinea1 = static_cast<int>(nLinea1);
    m_nLinea2 = static_cast<int>(nLinea2);
    m_nPosCursor = ter::GetTerCursorAbsPos(m_hWnd);
}

// The caret goes back first: placing it collapses a selection in this control, so the saved
// selection is made again after it.
void CEstadoTexto::RestaurarSeleccion() {
    if (m_nPosCursor >= 0) {
        ter::TerRefreshCursor(m_hWnd, TRUE);
        ter::SetTerCursorPos(m_hWnd, m_nPosCursor, ter::kAbsoluteColumn, TRUE);
    }
    if (m_bHaySeleccion)
        ter::TerSelectRange(m_hWnd, m_nLinea1, m_nCol1, m_nLinea2, m_nCol2, TRUE);
    else
        ter::TerDeselect(m_hWnd, TRUE);
}

BOOL CEstadoTexto::EsUnCaracterSeleccionado() {
    GuardarSeleccion();
    if (!m_bHaySeleccion) return FALSE;
    ter::SetTerCursorPos(m_hWnd, -1, 0, FALSE);
    long nLinea = 0;
    int nCol = 0;
    ter::GetTerCursorPos(m_hWnd, &nLinea, &nCol);
    RestaurarSeleccion();
    return m_nLinea1 == m_nLinea2 && m_nCol2 == m_nCol1 + 1 && nLinea == m_nLinea1 &&
           nCol == m_nCol1;
}

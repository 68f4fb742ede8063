#include "view/estado_texto.h"

CEstadoTexto::CEstadoTexto(ter::HWND hWnd) : m_hWnd(hWnd) {}

void CEstadoTexto::GuardarRadidar() {}
void CEstadoTexto::RestaurarRadidar() {}
void CEstadoTexto::GuardarSeleccion() {}
void CEstadoTexto::RestaurarSeleccion() {}
BOOL CEstadoTexto::EsUnCaracterSeleccionado() {
    return FALSE;
}

#include "cNotificacion.h"

#include "comtest/Principal.h"

cNotificacion::cNotificacion(Principal& ventana, int nObjeto)
    : m_pVentana(&ventana), m_nObjeto(nObjeto) {}

const com::DispatchTable<cNotificacion>& cNotificacion::dispatchTable() {
    static const com::DispatchTable<cNotificacion> table(
        kMiembrosNotificacion, {
                                   com::method<kMiembrosNotificacion, "AlGuardarDocumento",
                                               &cNotificacion::AlGuardarDocumento>(),
                                   com::method<kMiembrosNotificacion, "AlCerrarDocumento",
                                               &cNotificacion::AlCerrarDocumento>(),
                               });
    return table;
}

void cNotificacion::AlGuardarDocumento(QString strArchivo, std::int16_t nPaginas) {
    if (m_pVentana) m_pVentana->AlGuardarDocumento(strArchivo, nPaginas);
}

void cNotificacion::AlCerrarDocumento() {
    if (m_pVentana) m_pVentana->AlCerrarDocumento(m_nObjeto);
}

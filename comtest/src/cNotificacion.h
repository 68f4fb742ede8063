#pragma once
// The object the window hands to the editor with ActivarNotificacion. The editor binds its two
// methods by name at each call; the window answers them.

#include "com/dispatch_table.h"

#include <QPointer>

class Principal;

namespace detail_notificacion {
using enum com::VarKind;
using enum com::MemberKind;
inline constexpr com::MemberInfo kMiembros[] = {
    {1, "AlGuardarDocumento", Method, None, {String, Short}},
    {2, "AlCerrarDocumento", Method, None},
};
}  // namespace detail_notificacion
inline constexpr const auto& kMiembrosNotificacion = detail_notificacion::kMiembros;

// One object for each creation: a document released by the window may announce its close after
// the window holds the next one (the release crosses the bus without waiting), and that close
// must not end the new document's use.
class cNotificacion : public com::Dispatch<cNotificacion> {
public:
    cNotificacion(Principal& ventana, int nObjeto);
    static const com::DispatchTable<cNotificacion>& dispatchTable();

    void AlGuardarDocumento(QString strArchivo, std::int16_t nPaginas);
    void AlCerrarDocumento();

private:
    QPointer<Principal> m_pVentana;
    int m_nObjeto;
};

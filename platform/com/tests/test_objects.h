#pragma once
// The test server's class and the client's notification object, shared by the test server, the
// test client and the tests.

#include "com/dispatch_table.h"
#include "com/guid.h"

#include <unistd.h>

namespace comtest {

inline constexpr char kProgId[] = "PruebaCom.Servidor";
constexpr com::CLSID CLSID_Servidor = com::guid("{34B1BE8A-F592-4BD9-B071-E40730EA789F}");

namespace detail {
using enum com::VarKind;
using enum com::MemberKind;
inline constexpr com::MemberInfo kServidor[] = {
    {1, "Nombre", Property, String},
    {2, "Sumar", Method, Long, {Long, Long}},
    {3, "EsVerdadero", Method, Short, {Short}},
    {4, "ActivarNotificacion", Method, None, {Dispatch}},
    {5, "Notificar", Method, None, {String, Long}},
    {6, "Cerrar", Method, None},
    {7, "Fallar", Method, None, {String}},
    {8, "Proceso", Method, Long},
    {9, "TieneNotificacion", Method, Short},
    {10, "Eco", Method, Variant, {Variant}},
};
inline constexpr com::MemberInfo kNotificacion[] = {
    {1, "AlGuardarDocumento", Method, None, {String, Short}},
    {2, "AlCerrarDocumento", Method, None},
};
}  // namespace detail
inline constexpr const auto& kMiembrosServidor = detail::kServidor;
inline constexpr const auto& kMiembrosNotificacion = detail::kNotificacion;

// The server's object: it holds a client's notification object and calls it by name, as the
// editor does.
class CServidor : public com::Dispatch<CServidor> {
public:
    static const com::DispatchTable<CServidor>& dispatchTable();

    QString GetNombre() { return m_nombre; }
    void SetNombre(QString n) { m_nombre = std::move(n); }
    std::int32_t Sumar(std::int32_t a, std::int32_t b) { return a + b; }
    std::int16_t EsVerdadero(std::int16_t flag) { return flag != 0 ? 1 : 0; }
    void ActivarNotificacion(oleaut::DispatchPtr objeto) { m_notif = std::move(objeto); }
    void Notificar(QString ruta, std::int32_t paginas) {
        if (m_notif)
            oleaut::invokeByName(*m_notif, QStringLiteral("AlGuardarDocumento"),
                                 oleaut::DISPATCH_METHOD, {ruta, paginas});
    }
    void Cerrar() {
        // The client may switch notifications off from inside the call.
        oleaut::DispatchPtr notif = m_notif;
        if (notif)
            oleaut::invokeByName(*notif, QStringLiteral("AlCerrarDocumento"),
                                 oleaut::DISPATCH_METHOD);
    }
    void Fallar(QString descripcion) {
        throw oleaut::AutomationError(oleaut::E_FAIL, QStringLiteral("PruebaCom"), descripcion);
    }
    std::int32_t Proceso() { return static_cast<std::int32_t>(::getpid()); }
    std::int16_t TieneNotificacion() { return m_notif ? 1 : 0; }
    oleaut::Variant Eco(oleaut::Variant v) { return v; }

private:
    QString m_nombre;
    oleaut::DispatchPtr m_notif;
};

inline const com::DispatchTable<CServidor>& CServidor::dispatchTable() {
    static const com::DispatchTable<CServidor> table(
        kMiembrosServidor,
        {
            com::property<kMiembrosServidor, "Nombre", &CServidor::GetNombre,
                          &CServidor::SetNombre>(),
            com::method<kMiembrosServidor, "Sumar", &CServidor::Sumar>(),
            com::method<kMiembrosServidor, "EsVerdadero", &CServidor::EsVerdadero>(),
            com::method<kMiembrosServidor, "ActivarNotificacion",
                        &CServidor::ActivarNotificacion>(),
            com::method<kMiembrosServidor, "Notificar", &CServidor::Notificar>(),
            com::method<kMiembrosServidor, "Cerrar", &CServidor::Cerrar>(),
            com::method<kMiembrosServidor, "Fallar", &CServidor::Fallar>(),
            com::method<kMiembrosServidor, "Proceso", &CServidor::Proceso>(),
            com::method<kMiembrosServidor, "TieneNotificacion", &CServidor::TieneNotificacion>(),
            com::method<kMiembrosServidor, "Eco", &CServidor::Eco>(),
        });
    return table;
}

// The client's notification object. Its close handler switches notifications off by calling
// back into the server while the server waits for it, as the test client does.
class CNotificacion : public com::Dispatch<CNotificacion> {
public:
    static const com::DispatchTable<CNotificacion>& dispatchTable();

    void AlGuardarDocumento(QString archivo, std::int16_t paginas) {
        m_guardados.push_back({archivo, paginas});
    }
    void AlCerrarDocumento() {
        ++m_cierres;
        if (m_servidor)
            m_servidor->Invoke(4, oleaut::DISPATCH_METHOD,
                               {oleaut::Variant(oleaut::DispatchPtr())});
    }

    struct Guardado {
        QString archivo;
        std::int16_t paginas;
    };
    std::vector<Guardado> m_guardados;
    int m_cierres = 0;
    oleaut::IDispatch* m_servidor = nullptr;  // not owned: the client holds it
};

inline const com::DispatchTable<CNotificacion>& CNotificacion::dispatchTable() {
    static const com::DispatchTable<CNotificacion> table(
        kMiembrosNotificacion, {
                                   com::method<kMiembrosNotificacion, "AlGuardarDocumento",
                                               &CNotificacion::AlGuardarDocumento>(),
                                   com::method<kMiembrosNotificacion, "AlCerrarDocumento",
                                               &CNotificacion::AlCerrarDocumento>(),
                               });
    return table;
}

}  // namespace comtest

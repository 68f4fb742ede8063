#pragma once
// The connections of the variable fields: to the QNVars database and to the data database that
// SQL variables query. An elaboration opens each when its first variable field needs it and keeps
// it for the later ones, so that its time grows with its fields alone; a field resolved outside
// an elaboration opens its own. A connection is opened again when its text changed (a script may
// set Conexion) or after a failure.

#include "ado/connection.h"
#include "ado/recordset.h"
#include "oleaut/dispatch.h"

#include <QString>

#include <memory>
#include <optional>

namespace com {
class IClassFactory;
}

class CQNEditorView;

class CConexionVariables {
public:
    enum class Base { Variables, Datos };
    // The connection to that database that the view's document gives now.
    explicit CConexionVariables(CQNEditorView& vista, Base base = Base::Variables);
    ~CConexionVariables() { Liberar(); }
    CConexionVariables(const CConexionVariables&) = delete;
    CConexionVariables& operator=(const CConexionVariables&) = delete;

    // Whether there is such a database: an empty text means none.
    bool HayConexion() const { return !m_strConexion.isEmpty(); }
    // Whether it stands for the same connection text, user and password.
    bool Igual(const CConexionVariables& otra) const;

    ado::Recordset Consultar(const QString& strSQL);
    // The format's row; the name goes as a parameter, never into the statement.
    ado::Recordset ConsultarRadidar(const QString& strFormato);
    // Opened when first asked for.
    const ado::Connection& Abierta();
    void Liberar();

    static constexpr char kConsultaRadidar[] = "SELECT * FROM VAR_RADIDAR WHERE var_nombre = ?";

private:
    QString m_strConexion, m_strUsuario, m_strClave;
    ado::Connection m_conexion;
    bool m_bAbierta = false;
};

// One elaboration of a view: while it lives, the view's variable fields share its connection
// and the formatting library's class, looked up in the class registry once.
class CSesionVariables {
public:
    explicit CSesionVariables(CQNEditorView& vista);
    ~CSesionVariables();
    CSesionVariables(const CSesionVariables&) = delete;
    CSesionVariables& operator=(const CSesionVariables&) = delete;

    // The connection of the elaboration under way in the view, brought up to the connection
    // that the document gives now; null when no elaboration is under way.
    static CConexionVariables* ConexionDe(
        CQNEditorView& vista, CConexionVariables::Base base = CConexionVariables::Base::Variables);
    // A new "Radidar.ToString" object for one value; null when none can be made.
    static oleaut::DispatchPtr CrearFormato(CQNEditorView& vista);

private:
    CQNEditorView& m_vista;
    CSesionVariables* m_pAnterior;  // an elaboration inside another one, for the same view
    std::unique_ptr<CConexionVariables> m_pConexiones[2];  // by CConexionVariables::Base
    // Looked up on the first formatted value; null inside when the class is not to be had.
    std::optional<std::shared_ptr<com::IClassFactory>> m_formato;
};

#pragma once
// A QNVars database of the test's own, on each server, reached through the data source QNVars
// as the program reaches it; helpers that write and read its rows directly.

#include "data/devars.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "oleaut/convert.h"
#include "testsupport/basevars.h"
#include "testsupport/on_each_server.h"
#include "testsupport/responder.h"

#include <QProcess>

#include <functional>
#include <map>

namespace varstest {

// A list's entries, top to bottom.
inline QStringList Entradas(const forms::ListBox& lista) {
    QStringList out;
    for (int i = 0; i < lista.ListCount(); ++i) out << lista.List(i);
    return out;
}

// The selected entry's text, empty when none is selected.
inline QString Escogida(const forms::ListBox& lista) {
    return lista.ListIndex() < 0 ? QString() : lista.List(lista.ListIndex());
}
// Chooses the entry with that text, as a click on it does.
inline void Escoger(forms::ComboBox& combo, const QString& texto) {
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List(i) == texto) return combo.SetListIndex(i);
    ADD_FAILURE() << "no hay " << texto.toStdString();
}
inline void Escoger(forms::ListBox& lista, const QString& texto) {
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.List(i) == texto) return lista.SetListIndex(i);
    ADD_FAILURE() << "no hay " << texto.toStdString();
}

// A form shown through the interaction service, filled by `llenar` as the user would.
template <class F>
void Mostrar(testsupport::ScriptedResponder& responder, F& form,
             const std::function<void(F&)>& llenar) {
    responder.answerDialog([&](QDialog& d) {
        llenar(dynamic_cast<F&>(d));
        return framework::IDOK;
    });
    form.Show();
}

class BaseVars : public adotest::OnEachServer {
protected:
    void SetUp() override {
        OnEachServer::SetUp();
        if (!db) return;
        CrearBaseVars(*db);
    }
    void TearDown() override { deVars().Close(); }

    void Sql(const QString& sentencia) { db->run({sentencia}); }
    void Grupo(long nGrupo, const QString& nombre) {
        Sql(QStringLiteral("INSERT INTO VAR_GRUPO VALUES (%1, '%2', '')").arg(nGrupo).arg(nombre));
    }
    void Formato(long nId, const QString& nombre) {
        Sql(QStringLiteral("INSERT INTO VAR_RADIDAR VALUES (%1, '%2', '#')").arg(nId).arg(nombre));
    }
    void Variable(long nClave, const QString& nombre, int nTipo = 1, const QString& dato1 = "x",
                  const QString& dato2 = "") {
        Sql(QStringLiteral("INSERT INTO VAR_VARIABLE VALUES (%1, '%2', %3, 0, '%4', '%5', '', '')")
                .arg(nClave)
                .arg(nombre)
                .arg(nTipo)
                .arg(dato1, dato2));
    }
    void Miembro(long nGrupo, long nVariable) {
        Sql(QStringLiteral("INSERT INTO VAR_VARIABLES_X_GRUPO VALUES (%1, %2)")
                .arg(nGrupo)
                .arg(nVariable));
    }

    // The stored row of a variable, column by column; empty when there is none.
    std::map<QString, oleaut::Variant> Fila(long nVariable) {
        ado::Connection c = db->connect();
        ado::Recordset rs = c.Execute(
            QStringLiteral("SELECT * FROM VAR_VARIABLE WHERE var_variable = %1").arg(nVariable));
        std::map<QString, oleaut::Variant> fila;
        if (!rs.adoEOF())
            for (long i = 0; i < rs.FieldCount(); ++i)
                fila[rs.Fields(i).Name().toLower()] = rs.Fields(i).Value();
        return fila;
    }
    long Filas(const QString& tabla) {
        ado::Connection c = db->connect();
        ado::Recordset rs = c.Execute(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla));
        return oleaut::toI4(rs.Fields(0).Value());
    }
    // The groups of a variable, in the order the rows were written.
    std::vector<long> Grupos(long nVariable) {
        ado::Connection c = db->connect();
        ado::Recordset rs = c.Execute(
            QStringLiteral("SELECT var_grupo FROM VAR_VARIABLES_X_GRUPO WHERE var_variable = %1")
                .arg(nVariable));
        std::vector<long> grupos;
        for (; !rs.adoEOF(); rs.MoveNext()) grupos.push_back(oleaut::toI4(rs.Fields(0).Value()));
        return grupos;
    }

    testsupport::ScriptedResponder responder;
};

// Registers an in-process server as the installation does: the Script Control for the tests
// that run scripts, the formatting library for those that apply formats.
inline bool Registrar(const char* pszServidor) {
    QProcess regsvr;
    regsvr.start(QStringLiteral(REGSVR_PATH), {QString::fromLocal8Bit(pszServidor)});
    return regsvr.waitForFinished(20000) && regsvr.exitCode() == 0;
}
inline bool RegistrarScriptControl() {
    return Registrar(SCRIPT_SERVER_PATH);
}
inline bool RegistrarRadidar() {
    return Registrar(RADIDAR_LIBRARY_PATH);
}

}  // namespace varstest

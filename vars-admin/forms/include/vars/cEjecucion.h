#pragma once
// The script test of the variable editor: the variable's script run by the same Script Control
// that the editor runs it with, with a test object `cEjecucion` under the name "QnEditor" in
// place of the editor's object. The value the script hands back, or its error, is shown.

#include "oleaut/dispatch.h"

#include <QMap>
#include <QString>

// The test object: the values known in one run, keyed by the upper-cased name, and the
// connection text. A name it does not hold is asked of the user.
class cEjecucion : public oleaut::IDispatch {
public:
    cEjecucion();

    QString Variable(const QString& strNombre);
    void PonerValorVariable(const QString& strNombre, const QString& strValor);
    QString Conexion() const { return m_strConexion; }
    void SetConexion(const QString& vNewValue) { m_strConexion = vNewValue; }

    oleaut::DISPID GetIDsOfNames(const QString& name) override;
    oleaut::Variant Invoke(oleaut::DISPID id, WORD flags,
                           const std::vector<oleaut::Variant>& args) override;

private:
    QMap<QString, QString> m_valores;
    QString m_strConexion;
};

// Runs `strCodigo` as one statement block and shows "Resultado: " with the value stored under
// `strNombre`, or the script's error; false when it failed.
bool EjecutarPrueba(const QString& strNombre, const QString& strCodigo);

#include "vars/cEjecucion.h"

#include "data/devars.h"
#include "forms/runtime.h"
#include "oleaut/convert.h"
#include "oleaut/error.h"

#include "com/creation.h"

namespace {

enum DispIdEjecucion : oleaut::DISPID {
    kDispVariable = 1,
    kDispPonerValorVariable = 2,
    kDispConexion = 3,
};

const QString kTituloEjecucion = QStringLiteral("Ejecución");

QString Argumento(const std::vector<oleaut::Variant>& args, std::size_t cuantos, std::size_t i) {
    if (args.size() != cuantos) throw oleaut::AutomationError(oleaut::DISP_E_BADPARAMCOUNT);
    return oleaut::toBstr(args[i]);
}

oleaut::Variant Llamar(oleaut::IDispatch& objeto, const char* pszMiembro, WORD flags,
                       const std::vector<oleaut::Variant>& args = {}) {
    return oleaut::invokeByName(objeto, QString::fromLatin1(pszMiembro), flags, args);
}

// The message of a failed run, from the control's Error object. The line is shown one less
// than the control reports it.
QString TextoDelError(oleaut::IDispatch& control) {
    const oleaut::Variant error = Llamar(control, "Error", oleaut::DISPATCH_PROPERTYGET);
    oleaut::IDispatch& e = *error.dispatch();
    const auto leer = [&e](const char* pszMiembro) {
        return Llamar(e, pszMiembro, oleaut::DISPATCH_PROPERTYGET);
    };
    return QStringLiteral("Error de ejecucion: ") + oleaut::toBstr(leer("Number")) +
           QStringLiteral(". \r\n") + oleaut::toBstr(leer("Description")) +
           QStringLiteral(" en linea ") + QString::number(oleaut::toI4(leer("Line")) - 1);
}

}  // namespace

cEjecucion::cEjecucion() : m_strConexion(deVars().ConnectionString()) {}

QString cEjecucion::Variable(const QString& strNombre) {
    const QString strClave = strNombre.toUpper();
    const auto it = m_valores.constFind(strClave);
    if (it != m_valores.constEnd()) return *it;
    const QString strValor = forms::InputBox(
        QStringLiteral("Cual es el valor de la variable ") + strNombre + QLatin1Char('?'),
        QStringLiteral("Variables"));
    m_valores.insert(strClave, strValor);
    return strValor;
}

void cEjecucion::PonerValorVariable(const QString& strNombre, const QString& strValor) {
    m_valores.insert(strNombre.toUpper(), strValor);
}

oleaut::DISPID cEjecucion::GetIDsOfNames(const QString& name) {
    if (name.compare(QLatin1String("Variable"), Qt::CaseInsensitive) == 0) return kDispVariable;
    if (name.compare(QLatin1String("PonerValorVariable"), Qt::CaseInsensitive) == 0)
        return kDispPonerValorVariable;
    if (name.compare(QLatin1String("Conexion"), Qt::CaseInsensitive) == 0) return kDispConexion;
    return oleaut::DISPID_UNKNOWN;
}

oleaut::Variant cEjecucion::Invoke(oleaut::DISPID id, WORD flags,
                                   const std::vector<oleaut::Variant>& args) {
    switch (id) {
        case kDispVariable:
            return oleaut::Variant(Variable(Argumento(args, 1, 0)));
        case kDispPonerValorVariable:
            PonerValorVariable(Argumento(args, 2, 0), Argumento(args, 2, 1));
            return oleaut::Variant();
        case kDispConexion:
            if (flags & (oleaut::DISPATCH_PROPERTYPUT | oleaut::DISPATCH_PROPERTYPUTREF)) {
                SetConexion(Argumento(args, 1, 0));
                return oleaut::Variant();
            }
            return oleaut::Variant(Conexion());
        default:
            throw oleaut::AutomationError(oleaut::DISP_E_MEMBERNOTFOUND);
    }
}

bool EjecutarPrueba(const QString& strNombre, const QString& strCodigo) {
    oleaut::DispatchPtr control;
    auto objeto = std::make_shared<cEjecucion>();
    try {
        control = com::CreateObject(QStringLiteral("ScriptControl"));
        Llamar(*control, "Language", oleaut::DISPATCH_PROPERTYPUT, {oleaut::Variant("VBScript")});
        Llamar(*control, "AddObject", oleaut::DISPATCH_METHOD,
               {oleaut::Variant("QnEditor"), oleaut::Variant(oleaut::DispatchPtr(objeto)),
                oleaut::Variant::fromBool(false)});
    } catch (const oleaut::AutomationError& e) {
        forms::MsgBox(
            QStringLiteral("No se pudo iniciar el intérprete de VBScript.\r\n") + e.description(),
            forms::vbInformation, kTituloEjecucion);
        return false;
    }
    try {
        Llamar(*control, "ExecuteStatement", oleaut::DISPATCH_METHOD, {oleaut::Variant(strCodigo)});
        forms::MsgBox(QStringLiteral("Resultado: ") + objeto->Variable(strNombre), forms::vbOKOnly,
                      kTituloEjecucion);
        return true;
    } catch (const oleaut::AutomationError&) {
        forms::MsgBox(TextoDelError(*control), forms::vbInformation, kTituloEjecucion);
        return false;
    }
}

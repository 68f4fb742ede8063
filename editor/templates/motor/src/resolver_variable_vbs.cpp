#include "motor/resolver_variables_directas.h"

#include "com/creation.h"
#include "framework/interaction.h"
#include "oleaut/convert.h"
#include "script/script_control.h"
#include "view/QNEditorView.h"
#include "view/documento_vista.h"

namespace {

using oleaut::DISPATCH_METHOD;
using oleaut::DISPATCH_PROPERTYGET;
using oleaut::DISPATCH_PROPERTYPUT;

// The host object's name in scripts.
const QString kNombreObjeto = QStringLiteral("QNEditor");

oleaut::DispatchPtr CrearScriptControl() {
    try {
        return com::CreateObject(QStringLiteral("ScriptControl"));
    } catch (const oleaut::AutomationError&) {
        return nullptr;  // nothing runs: the preset text stays
    }
}

// The text of the control's last script error.
QString TextoError(oleaut::IDispatch& control, const QString& strNombre) {
    const oleaut::Variant v = control.Invoke(script::kDispError, DISPATCH_PROPERTYGET, {});
    const oleaut::DispatchPtr error = v.vt() == oleaut::VT_DISPATCH ? v.dispatch() : nullptr;
    if (!error) return QString();
    const auto leer = [&](oleaut::DISPID id) {
        return error->Invoke(id, DISPATCH_PROPERTYGET, {});
    };
    return QStringLiteral(
               "Error %1 en variable %2.\n%3 en la línea %4\nConsulte con el "
               "administrador del QNVars.")
        .arg(oleaut::toI4(leer(script::kDispNumber)))
        .arg(strNombre, oleaut::toBstr(leer(script::kDispDescription)))
        .arg(oleaut::toI4(leer(script::kDispLine)));
}

// Sets the language and adds the host object; false, after telling the user, when the engine
// refused either.
bool Preparar(CQNEditorView& vista, oleaut::IDispatch& control) {
    try {
        control.Invoke(script::kDispLanguage, DISPATCH_PROPERTYPUT, {QStringLiteral("VBScript")});
        CDocumentoVista* documento = vista.GetDocumento();
        control.Invoke(script::kDispAddObject, DISPATCH_METHOD,
                       {kNombreObjeto,
                        oleaut::Variant(documento ? documento->GetObjetoAutomatizacion() : nullptr),
                        oleaut::Variant::fromBool(true)});
        return true;
    } catch (const oleaut::AutomationError&) {
        framework::MessageBox(&vista,
                              QStringLiteral("No se pudo encontrar el interptrete de VBScript\n"
                                             "Reinstale la aplicación o consulte con el\n"
                                             "administrador de la Red"),
                              QStringLiteral("Interprete VBScript"));
        return false;
    }
}

}  // namespace

void ResolverVariableVBS(CQNEditorView& vista, const QString& strNombre, const QString& strScript,
                         QString& strValor) {
    strValor =
        QStringLiteral("##### ERROR: VBScript no inicializó el valor de la variable %1 #####")
            .arg(strNombre);
    vista.m_listaVariables.PonerValor(strNombre, strValor);
    const oleaut::DispatchPtr control = CrearScriptControl();
    if (!control) return;
    if (!Preparar(vista, *control)) {
        strValor = vista.m_listaVariables.ObtenerValor(strNombre);
        return;
    }
    try {
        control->Invoke(script::kDispExecuteStatement, DISPATCH_METHOD, {strScript});
        strValor = vista.m_listaVariables.ObtenerValor(strNombre);
    } catch (const oleaut::AutomationError&) {
        strValor = TextoError(*control, strNombre);
    }
}

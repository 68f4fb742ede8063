#include "motor/resolver_variable_sol.h"

#include "app/bitacora.h"
#include "dialogs/dato_solicitado_dlg.h"
#include "dialogs/dato_solicitado_mult_dlg.h"
#include "framework/interaction.h"
#include "templates/blancos.h"
#include "view/QNEditorView.h"

namespace {

// The dialog's own answer on OK; nothing on a cancel or when the dialog could not open.
template <class Dialogo>
std::optional<QString> Preguntar(Dialogo& dlg) {
    if (dlg.DoModal() != framework::IDOK) return std::nullopt;
    return dlg.m_strDato;
}

}  // namespace

void ResolverVariableSOL(CQNEditorView& vista, const QString& nota, bool bMultiple,
                         const QString& pregunta, const QString& mascara, QString& valor) {
    Bitacora("CQNEditorView::ResolverVariableSOL('%s',%s,'%s','%s')", qUtf8Printable(nota),
             bMultiple ? "TRUE" : "FALSE", qUtf8Printable(pregunta), qUtf8Printable(mascara));
    vista.ActivarVentana();
    const QString observacion = campos::QuitarBlancos(nota);
    const QString inicial = vista.m_mapRespuestas.value(pregunta);
    QString texto = campos::QuitarBlancosFinales(pregunta);
    if (!observacion.isEmpty()) texto += QStringLiteral("\r\n") + observacion;
    std::optional<QString> respuesta;
    if (bMultiple) {
        CDatoSolicitadoMultDlg dlg;
        dlg.m_strPregunta = texto;
        dlg.m_strDato = inicial;
        respuesta = Preguntar(dlg);
    } else {
        CDatoSolicitadoDlg dlg;
        dlg.m_strPregunta = texto;
        dlg.m_strMascara = campos::QuitarBlancosFinales(mascara);
        dlg.m_strDato = inicial;
        respuesta = Preguntar(dlg);
    }
    if (respuesta) valor = *respuesta;
    // Also after a cancel: the question asked again offers what this one ended with.
    vista.m_mapRespuestas.insert(pregunta, valor);
}

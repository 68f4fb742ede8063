#include "motor/resolver_variables_directas.h"

#include "dialogs/escoger_opciones_dlg.h"
#include "framework/interaction.h"
#include "shell/archivos.h"
#include "templates/blancos.h"
#include "tools/fecha_hora.h"
#include "view/QNEditorView.h"

#include <QStringList>

namespace {

// Kinds of the date and time formatter.
constexpr int kHoraSegundos = 13;
constexpr int kFechaHora = 5;

// The leading decimal number of a text; 0 when it starts with none.
int NumeroInicial(const QString& texto) {
    qsizetype fin = 0;
    if (fin < texto.size() && (texto[fin] == u'-' || texto[fin] == u'+')) ++fin;
    while (fin < texto.size() && texto[fin] >= u'0' && texto[fin] <= u'9') ++fin;
    return texto.left(fin).toInt();
}

}  // namespace

void ResolverVariableLista(CQNEditorView& vista, const QString& strValores, const QString& strNota,
                           const QString& strTitulo, QString& strValor) {
    vista.ActivarVentana();
    const QString nota = campos::QuitarBlancos(strNota);
    QStringList opciones;
    for (const QString& linea : campos::QuitarBlancos(strValores).split(QStringLiteral("\r\n"))) {
        const QString opcion = campos::QuitarBlancos(linea);
        if (!opcion.isEmpty()) opciones << opcion;
    }
    QString pregunta = campos::QuitarBlancosFinales(strTitulo);
    if (!nota.isEmpty()) pregunta += QStringLiteral("\r\n") + nota;
    QStringList elegidas;
    CEscogerOpcionesDlg dlg;
    dlg.m_strPregunta = pregunta;
    dlg.m_pOpciones = &opciones;
    dlg.m_pSeleccion = &elegidas;
    strValor = dlg.DoModal() == framework::IDOK ? elegidas.join(QStringLiteral(", ")) : QString();
}

void ResolverVariableSistema(const QString& strCodigo, QString& strValor) {
    switch (NumeroInicial(campos::QuitarBlancos(strCodigo))) {
        case 1:
            strValor = CFechaHora().Formatear(kHoraSegundos);
            break;
        case 2:
            strValor = CFechaHora().Formatear(kFechaHora);
            break;
        case 3:
            strValor = shell::GetUserName();
            break;
        default:
            break;
    }
}

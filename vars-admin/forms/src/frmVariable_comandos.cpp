// The variable editor's two buttons beside the text: inserting a reference to another variable
// and testing a script.

#include "vars/frmVariable.h"

#include "vars/cEjecucion.h"
#include "vars/frmSelVar.h"

#include "forms/runtime.h"

#include <QApplication>
#include <QClipboard>
#include <QRadioButton>

namespace {

constexpr int kOpcionSql = 0;
constexpr int kOpcionFuncion = 5;

}  // namespace

// The reference goes through the clipboard and a Ctrl+V, so that it replaces the selection at
// the caret as typing would.
void frmVariable::cmdInsertar_Click() {
    frmSelVar picker(this);
    picker.Show(this);
    if (picker.m_bCancelo) return;
    QString strReferencia;
    if ((*optTipo)[kOpcionSql]->isChecked())
        strReferencia = QLatin1Char('%') + picker.m_strVariable + QLatin1Char('%');
    else if ((*optTipo)[kOpcionFuncion]->isChecked())
        strReferencia =
            QStringLiteral("QnEditor.Variable(\"") + picker.m_strVariable + QStringLiteral("\")");
    if (strReferencia.isEmpty()) return;
    QClipboard* portapapeles = QApplication::clipboard();
    portapapeles->clear();
    portapapeles->setText(strReferencia);
    forms::SetFocus(txtDato1);
    forms::SendKeys(QStringLiteral("^v"));
}

void frmVariable::cmdEjecucion_Click() {
    if (!EjecutarPrueba(txtNombre->Text(), txtDato1->Text())) forms::SetFocus(txtDato1);
}

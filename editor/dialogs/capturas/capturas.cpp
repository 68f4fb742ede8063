// Pictures of the prompt and choice dialogs of an elaboration, for docs/screenshots: each dialog
// is shown with a question and an answer as a user would see them, photographed and closed.

#include "dialogs/dato_solicitado_dlg.h"
#include "dialogs/dato_solicitado_mult_dlg.h"
#include "dialogs/escoger_opciones_dlg.h"
#include "fotografo.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    CFotografo fotografo;

    fotografo.Siguiente(carpeta + "/dato_solicitado.png",
                        [](QDialog& d) { d.findChild<QLineEdit*>()->setText("88123456"); });
    CDatoSolicitadoDlg unaLinea;
    unaLinea.m_strPregunta = "Teléfono del cliente\r\nOcho dígitos, sin guiones";
    unaLinea.m_strMascara = "####-####";
    unaLinea.DoModal();

    fotografo.Siguiente(carpeta + "/dato_solicitado_varias_lineas.png", [](QDialog& d) {
        for (auto* e : d.findChildren<QPlainTextEdit*>())
            if (!e->isReadOnly()) e->setPlainText("Avenida Central, calle 5\nSan José");
    });
    CDatoSolicitadoMultDlg variasLineas;
    variasLineas.m_strPregunta = "Dirección de entrega";
    variasLineas.DoModal();

    fotografo.Siguiente(carpeta + "/escoger_opciones.png", [](QDialog& d) {
        auto* lista = d.findChild<QListWidget*>();
        lista->item(0)->setSelected(true);
        lista->item(2)->setSelected(true);
    });
    const QStringList opciones{"Pago de contado", "Crédito a 30 días", "Arrendamiento",
                               "Crédito a 90 días con garantía prendaria"};
    QStringList elegidas;
    CEscogerOpcionesDlg escoger;
    escoger.m_strPregunta = "Forma de pago del contrato";
    escoger.m_pOpciones = &opciones;
    escoger.m_pSeleccion = &elegidas;
    escoger.DoModal();

    return fotografo.m_bTodas ? 0 : 1;
}

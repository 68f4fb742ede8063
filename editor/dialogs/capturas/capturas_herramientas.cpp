// Pictures of the thesaurus, calculator, find, replace and autocomplete dialogs for
// docs/screenshots, with the thesaurus and the autocomplete list installed beside the editor.
//   editor_dialogs_capturas_herramientas CARPETA DIR_EDITOR

#include "app/carpetas.h"
#include "dialogs/AutocompletarDlg.h"
#include "dialogs/BuscarDlg.h"
#include "dialogs/CalculadoraDlg.h"
#include "dialogs/SinonimosDlg.h"
#include "fotografo.h"
#include "framework/interaction.h"
#include "tools/tesauro.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s CARPETA DIR_EDITOR\n", argv[0]);
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]);
    CCarpetas::SetDirAplicacion(QString::fromLocal8Bit(argv[2]));
    CTesauro tesauro;
    tesauro.Cargar(CCarpetas::RutaTesauro());
    CFotografo fotografo;

    fotografo.Siguiente(carpeta + "/sinonimos.png");
    CSinonimosDlg sinonimos(tesauro);
    sinonimos.m_strPalabra = QStringLiteral("casa");
    sinonimos.DoModal();

    fotografo.Siguiente(carpeta + "/calculadora.png", [](QDialog& d) {
        auto& calc = static_cast<CCalculadoraDlg&>(d);
        for (int id : {IDC_CALC_0 + 1, IDC_CALC_ENTRE, IDC_CALC_0 + 3, IDC_CALC_IGUAL})
            calc.OnComando(id);
    });
    CCalculadoraDlg calculadora;
    calculadora.DoModal();

    fotografo.Siguiente(carpeta + "/autocompletar.png");
    CAutocompletarDlg autocompletar;
    autocompletar.DoModal();

    CReemplazarDlg reemplazar;
    reemplazar.Crear(nullptr, nullptr);
    reemplazar.m_edTexto->setText(QStringLiteral("Expediente"));
    reemplazar.m_edReemplazo->setText(QStringLiteral("Exp."));
    const bool hecho = Fotografiar(reemplazar, carpeta + "/reemplazar.png");
    return fotografo.m_bTodas && hecho ? 0 : 1;
}

// Pictures of the thesaurus, calculator, find, replace and autocomplete dialogs for
// docs/screenshots, with the thesaurus and the autocomplete list installed beside the editor.
//   editor_dialogs_capturas_herramientas CARPETA DIR_EDITOR

#include "app/carpetas.h"
#include "dialogs/AutocompletarDlg.h"
#include "dialogs/BuscarDlg.h"
#include "dialogs/CalculadoraDlg.h"
#include "dialogs/SinonimosDlg.h"
#include "framework/interaction.h"
#include "tools/tesauro.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <functional>

namespace {

bool Guardar(QWidget& ventana, const QString& ruta) {
    ventana.show();
    QApplication::processEvents();
    const bool hecho = ventana.grab().save(ruta);
    std::printf("%s %s\n", hecho ? "escrita" : "NO ESCRITA", qPrintable(ruta));
    ventana.hide();
    return hecho;
}

class CFotografo : public framework::Responder {
public:
    CFotografo() : m_pAnterior(framework::InteractionService::setResponder(this)) {}
    ~CFotografo() override { framework::InteractionService::setResponder(m_pAnterior); }
    int messageBox(const framework::MessageBoxRequest&) override { return framework::IDOK; }
    int modalDialog(QDialog& dialogo) override {
        if (m_rellenar) m_rellenar(dialogo);
        m_bTodas = Guardar(dialogo, m_strRuta) && m_bTodas;
        return framework::IDCANCEL;
    }
    void Siguiente(const QString& ruta, std::function<void(QDialog&)> rellenar = {}) {
        m_strRuta = ruta;
        m_rellenar = std::move(rellenar);
    }
    bool m_bTodas = true;

private:
    framework::Responder* m_pAnterior;
    QString m_strRuta;
    std::function<void(QDialog&)> m_rellenar;
};

}  // namespace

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
    const bool hecho = Guardar(reemplazar, carpeta + "/reemplazar.png");
    return fotografo.m_bTodas && hecho ? 0 : 1;
}

#include "dialogs/escoger_opciones_dlg.h"

#include "testsupport/controles_prueba.h"
#include "testsupport/responder.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using prueba::Boton;

namespace {

QStringList Mostradas(QDialog& d) {
    QStringList textos;
    auto* lista = d.findChild<QListWidget*>();
    for (int i = 0; i < lista->count(); ++i) textos << lista->item(i)->text();
    return textos;
}

void Marcar(QDialog& d, const QStringList& textos) {
    auto* lista = d.findChild<QListWidget*>();
    for (int i = 0; i < lista->count(); ++i)
        if (textos.contains(lista->item(i)->text())) lista->item(i)->setSelected(true);
}

struct Eleccion {
    QStringList opciones;
    QStringList seleccion{"lo que había"};
    QStringList mostradas;
    int resultado = 0;
};

Eleccion Escoger(const QStringList& opciones, std::function<int(QDialog&)> usuario) {
    testsupport::ScriptedResponder responder;
    Eleccion e;
    e.opciones = opciones;
    CEscogerOpcionesDlg dlg;
    dlg.m_strPregunta = "¿Cuál?";
    dlg.m_pOpciones = &e.opciones;
    dlg.m_pSeleccion = &e.seleccion;
    responder.answerDialog([&](QDialog& d) {
        e.mostradas = Mostradas(d);
        return usuario(d);
    });
    e.resultado = dlg.DoModal();
    return e;
}

int Aceptar(QDialog& d) {
    return prueba::Pulsar(d, "Aceptar");
}

}  // namespace

TEST(EscogerOpciones, MuestraOrdenadasYDevuelveEnEseOrden) {
    const auto e = Escoger({"b", "A", "c", "b"}, [](QDialog& d) {
        Marcar(d, {"c", "A"});
        return Aceptar(d);
    });
    EXPECT_EQ(e.mostradas, QStringList({"A", "b", "b", "c"}));
    EXPECT_EQ(e.resultado, framework::IDOK);
    EXPECT_EQ(e.seleccion, QStringList({"A", "c"}));
}

TEST(EscogerOpciones, CancelarOAceptarSinMarcarDejanLaListaVacia) {
    const std::function<int(QDialog&)> finales[] = {
        [](QDialog& d) {
            Marcar(d, {"x"});
            Boton(d, "Cancelar")->click();
            return d.result();
        },
        [](QDialog& d) { return Aceptar(d); },
    };
    for (const auto& fin : finales) {
        const auto e = Escoger({"x", "y"}, fin);
        EXPECT_TRUE(e.seleccion.isEmpty()) << e.seleccion.join(",").toStdString();
    }
}

TEST(EscogerOpciones, SeleccionarYDeseleccionarTodas) {
    auto e = Escoger({"x", "y", "z"}, [](QDialog& d) {
        Boton(d, "Seleccionar Todas")->click();
        return Aceptar(d);
    });
    EXPECT_EQ(e.seleccion, QStringList({"x", "y", "z"}));
    e = Escoger({"x", "y"}, [](QDialog& d) {
        Boton(d, "Seleccionar Todas")->click();
        Boton(d, "Deseleccionar Todas")->click();
        return Aceptar(d);
    });
    EXPECT_TRUE(e.seleccion.isEmpty());
}

TEST(EscogerOpciones, NuncaMenorQueAlAbrir) {
    testsupport::ScriptedResponder responder;
    const QStringList opciones{"x"};
    CEscogerOpcionesDlg dlg;
    dlg.m_pOpciones = &opciones;
    responder.answerDialog([](QDialog& d) {
        const QSize inicial = d.size();
        EXPECT_EQ(d.minimumSize(), inicial);
        prueba::Redimensionar(d, inicial + QSize(200, 100));
        auto* lista = d.findChild<QListWidget*>();
        EXPECT_EQ(lista->width(), d.width() - dialogos::PixelesX(5));
        EXPECT_EQ(Boton(d, "Aceptar")->y(), lista->geometry().bottom() + 1 + 5);
        return int(framework::IDCANCEL);
    });
    dlg.DoModal();
}

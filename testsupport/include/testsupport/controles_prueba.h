#pragma once
// What the tests do to a dialog in place of its user: press a button by its text, resize it.

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

namespace prueba {

inline QPushButton* Boton(QDialog& d, const QString& texto) {
    for (auto* b : d.findChildren<QPushButton*>())
        if (b->text() == texto) return b;
    return nullptr;
}

// Presses the button and gives back the code the dialog closed with.
inline int Pulsar(QDialog& d, const QString& texto) {
    Boton(d, texto)->click();
    return d.result();
}

// Makes the one item with that text the current one of a list, as a click on it does.
inline bool Elegir(QListWidget* lista, const QString& texto) {
    const auto items = lista->findItems(texto, Qt::MatchExactly);
    if (items.size() != 1) return false;
    lista->setCurrentItem(items.front());
    return true;
}

// A dialog that is not shown gets its resize event only when shown: the tests send it.
inline void Redimensionar(QDialog& d, QSize tamano) {
    const QSize antes = d.size();
    d.resize(tamano);
    QResizeEvent cambio(d.size(), antes);
    QApplication::sendEvent(&d, &cambio);
}

}  // namespace prueba

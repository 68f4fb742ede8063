#pragma once
// A folder browser on the desktop's folder dialog: it starts at a folder and shows the path
// under the pointer in its title.

#include <QString>

class QWidget;

class CSeleccionarCarpeta {
public:
    CSeleccionarCarpeta(const QString& inicial, unsigned banderas = 0, QWidget* owner = nullptr);
    virtual ~CSeleccionarCarpeta() = default;
    // 1 when a folder was chosen, 2 when cancelled.
    virtual int DoModal();
    // The chosen folder, or the initial one when nothing was chosen.
    QString ObtenerRuta() const { return m_strElegida; }
    // A path as the status line shows it: longer than 35 characters, its first 35 and "...".
    static QString TextoEstado(const QString& ruta);

private:
    QString m_strInicial;
    QString m_strElegida;
    QWidget* m_pOwner;
};

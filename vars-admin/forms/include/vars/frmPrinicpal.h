#pragma once
// The main window of the variables program: its title, the version line and the menu from
// which every other form opens, modally, with the main window as owner. Closing it ends the
// program.

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;

class frmPrinicpal : public QMainWindow {
    Q_OBJECT
public:
    explicit frmPrinicpal(QWidget* parent = nullptr);

    // Sets the version line and shows the splash; the caller shows the window afterwards.
    void Load();

    QLabel* lblVersion;
    QAction* mnuSalir;
    QAction* mnuAdministrar;
    QAction* mnuImprimir;
    QAction* mnuGrupos;
    QAction* mnuRadidars;

private:
    QAction* Elemento(class QMenu* menu, const QString& texto,
                      const std::function<void(frmPrinicpal&)>& abrir);
};

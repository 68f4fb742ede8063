#pragma once
// Pieces the editor's small dialogs share.

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QDialog;
class QLineEdit;
class QWidget;

// The "Aceptar" and "Cancelar" buttons, tied to the dialog's OK and Cancel handling.
void AgregarAceptarCancelar(QDialog* pDialogo, QBoxLayout* pLayout);
// A label and a password edit (control 1009) under it.
QLineEdit* AgregarContrasena(QDialog* pDialogo, QBoxLayout* pLayout, const QString& strEtiqueta);

class QListWidget;
class QListWidgetItem;

// Adds a text to a list kept in alphabetical order without regard to case, as a sorted list box
// keeps it: behind the entries that compare equal, so equal texts stay in the order added.
QListWidgetItem* AgregarOrdenado(QListWidget* pLista, const QString& strTexto);

// Tab goes through the controls in this order, the order in which the dialog shows them.
void OrdenTabulacion(std::initializer_list<QWidget*> controles);
// The dialog opens with the focus in this control, its text selected to be typed over.
void EnfocarAlAbrir(QWidget* control);

#pragma once
// Pieces the editor's small dialogs share.

#include <QString>

class QBoxLayout;
class QDialog;
class QLineEdit;

// The "Aceptar" and "Cancelar" buttons, tied to the dialog's OK and Cancel handling.
void AgregarAceptarCancelar(QDialog* pDialogo, QBoxLayout* pLayout);
// A label and a password edit (control 1009) under it.
QLineEdit* AgregarContrasena(QDialog* pDialogo, QBoxLayout* pLayout, const QString& strEtiqueta);

class QListWidget;
class QListWidgetItem;

// Adds a text to a list kept in alphabetical order without regard to case, as a sorted list box
// keeps it: behind the entries that compare equal, so equal texts stay in the order added.
QListWidgetItem* AgregarOrdenado(QListWidget* pLista, const QString& strTexto);

#pragma once
// Document types known to the desktop: the class-root keys of the registry (extension →
// type identifier → name, icon and the open, print and print-to commands) kept in step with an
// XDG MIME package and a .desktop entry, so that file managers open the files with the program.

#include <QString>

#include <vector>

namespace framework {
class CDocManager;
}

namespace shell {

struct DocumentType {
    QString extension;  // ".dqn"
    QString typeId;     // "QNEditor.Documento"
    QString typeName;   // "Documento QNEditor"
    int iconIndex = 0;  // the icon's number in the program's file
};

// The document types of the manager's templates, in template order (icon index = position).
std::vector<DocumentType> DocumentTypesOf(const framework::CDocManager& manager);

// Writes the keys and the desktop files. `compat` adds the print and print-to commands and the
// default icon; `dde` adds the shell's DDE open command.
void RegisterShellFileTypes(const std::vector<DocumentType>& types, const QString& executable,
                            bool compat, bool dde);
// Removes the keys of the types and the desktop files.
void UnregisterShellFileTypes(const std::vector<DocumentType>& types);

// The MIME type name given to a type identifier: "application/x-qneditor-documento".
QString MimeTypeFor(const QString& typeId);
// The files written besides the keys.
QString MimePackagePath();   // $XDG_DATA_HOME/mime/packages/QNEditor.xml
QString DesktopEntryPath();  // $XDG_DATA_HOME/applications/QNEditor.desktop

// The probe of start-up: the key "MFCOServ.Document" is created (or opened) directly under the
// class root; the class root counts as writable when that yields the key. The key stays.
bool ClassRootWritable();

}  // namespace shell

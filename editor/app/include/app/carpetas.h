#pragma once
// The editor's folders and the files it keeps in them. Folder paths end with "/".

#include <QString>

class CCarpetas {
public:
    // The executable's folder.
    static QString DirAplicacion();
    // Tests and installations that keep the program's files elsewhere point it here.
    static void SetDirAplicacion(const QString& carpeta);

    // The user data folder: the application-data folder + "TALVEN/QNEditor/", each of the two
    // levels created when no file or folder of that name exists.
    static QString DirDatosUsuario();

    // The documents folder in use (configurado = false), or the configured one ("DirDocsOrig",
    // the folder in use when empty).
    static QString DirDocs(bool configurado = false);
    // Sets the documents folder in use; an empty folder becomes the user's documents folder,
    // or the temporary-files folder when there is none.
    static void SetDirDocs(const QString& carpeta);
    // "DirPlantillas", the documents folder in use when empty.
    static QString DirPlantillas();

    static QString RutaDiccionario();  // user data folder + "DICT25.U"
    // The user's own "Autocompletar.dat" when it exists or when the caller will write it;
    // otherwise the one in the application folder.
    static QString RutaAutocompletar(bool copiaUsuario = false);
    static QString RutaTesauro();          // application folder + "Tesauro.tes"
    static QString RutaPlantillaNormal();  // application folder + "Normal.dqn"
    static QString RutaBitacora();         // user data folder + "qneditor.txt"
};

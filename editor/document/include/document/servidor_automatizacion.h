#pragma once
// The editor's automation server: "QNEditor.Documento" served on the connection that owns the
// editor's bus name. Each creation makes one new document of the native template, with its
// window hidden; the client's release closes it. An editor started for automation ends when
// its last object is gone and no window of the user is open.

#include <QObject>

#include <memory>

namespace com {
class LocalServer;
}
namespace framework {
class CDocTemplate;
}

class CServidorAutomatizacion : public QObject {
public:
    CServidorAutomatizacion(framework::CDocTemplate* pPlantilla, bool bArranqueAutomatizado);
    ~CServidorAutomatizacion() override;

    // Publishes the class factory; false when there is no bus or the factory is taken.
    bool Iniciar();
    int Objetos() const;

private:
    void AlLiberarUltimo();

    framework::CDocTemplate* m_pPlantilla;
    bool m_bArranqueAutomatizado;
    std::unique_ptr<com::LocalServer> m_pServidor;
};

# QML files that are singletons: list(APPEND APP_QML_SINGLETONS shell/Tema.qml)

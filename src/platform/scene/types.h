#pragma once

#include <QtQml/qqml.h>

namespace varnel {

/// Offers a class to scenes, which `import Varnel`. In QML its name starts with a capital.
class SceneType {
public:
    using Register = void (*)(const char* qmlName);

    SceneType(const char* name, Register registerAs);
    static void registerAll();

    template <class T>
    static void creatable(const char* qmlName) {
        qmlRegisterType<T>("Varnel", 1, 0, qmlName);
    }
};

} // namespace varnel

/// Goes once into the class's source file, inside the namespace.
#define SCENE_TYPE(Class)                                                                          \
    static const varnel::SceneType sceneType##Class{#Class, &varnel::SceneType::creatable<Class>};

#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Vantor::UI {

/// Says which view a mediator class drives.
struct UIViewNameAttribute {
    std::string viewName;
};

/// Says which mediator class drives a view.
struct UIMediatorAttribute {
    std::type_index mediator;
};

/// The logic behind a view. Of each mediator class, one at a time has a live view.
class UIMediatorBase {
public:
    virtual ~UIMediatorBase() = default;

    /// Keeps the data, and sets the view up unless another mediator of this class has one.
    void init(std::any viewData);
    void dispose();

    /// Null when the data is no `T`.
    template <class T>
    const T* getData() const {
        return std::any_cast<T>(&_viewData);
    }

protected:
    /// The class's attributes; the last one names its view.
    virtual std::vector<UIViewNameAttribute> Attributes() const { return {}; }
    virtual void loadRes(const std::function<void()>& afterLoadFunc) { afterLoadFunc(); }
    virtual void beginLogic() = 0;

    const std::string& ViewName() const { return _viewName; }

    Ref<SceneObject> viewObj;

private:
    /// True when the class had no live view, and now counts as having one.
    static bool checkHasView(std::type_index type);
    void checkViewObj();
    /// The base makes no view of its own: a subclass that loads one assigns `viewObj`.
    void createViewObj() {}

    std::string _viewName;
    std::any _viewData;
};

}  // namespace Vantor::UI

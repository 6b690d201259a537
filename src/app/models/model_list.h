// A list member or a whole answer read through a model's reader.
#pragma once

#include "models/json_fields.h"
#include "models/local_times.h"
#include "models/text_reuse.h"

#include <vector>

namespace zivazivu::json {

template <class Model>
std::vector<Model> modelsOf(const std::vector<const Object*>& objects,
                            Model (*read)(const Object&)) {
    const LocalTimeReuse sameZone;
    const TextReuse sameTexts;
    std::vector<Model> models;
    models.reserve(objects.size());
    for (const Object* object : objects)
        models.push_back(read(*object));
    return models;
}

template <class Model> std::vector<Model> modelsOf(const std::vector<const Object*>& objects) {
    return modelsOf(objects, &Model::fromJson);
}

template <class Model>
std::vector<Model> listOf(const Object& object, std::string_view key, NonObjects rule) {
    return modelsOf<Model>(objects(object, key, rule));
}

// Whether an object the model's reader refuses fails the whole list, or is
// passed over so that one bad entry hides none of the others.
enum class Unreadable { Fail, Skip };

template <class Model>
std::vector<Model> listOf(const boost::json::array& array, NonObjects rule,
                          Unreadable unreadable = Unreadable::Fail) {
    if (unreadable == Unreadable::Fail)
        return modelsOf<Model>(objects(array, rule));
    const LocalTimeReuse sameZone;
    const TextReuse sameTexts;
    std::vector<Model> models;
    for (const Object* object : objects(array, rule)) {
        try {
            models.push_back(Model::fromJson(*object));
        } catch (const TypeFailure&) {
        } catch (const FormatFailure&) {
        }
    }
    return models;
}

} // namespace zivazivu::json

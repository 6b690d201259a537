// A list member or a whole answer read through a model's reader.
#pragma once

#include "models/json_fields.h"
#include "models/local_times.h"

#include <vector>

namespace zivazivu::json {

template <class Model>
std::vector<Model> modelsOf(const std::vector<const Object*>& objects,
                            Model (*read)(const Object&)) {
    const LocalTimeReuse sameZone;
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

template <class Model> std::vector<Model> listOf(const boost::json::array& array, NonObjects rule) {
    return modelsOf<Model>(objects(array, rule));
}

} // namespace zivazivu::json

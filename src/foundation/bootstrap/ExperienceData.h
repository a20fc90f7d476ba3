/*
 * Defines the data records that describe an application: its version, its scenes and its tablet
 * apps. Each record registers its fields with the schema by string name in a static Describe, so a
 * new member has to be added there as well to be known to the schema. Of the two descriptor
 * classes, ExperienceSettings is the one Bootstrap holds, and its MainScene names the first scene
 * opened outside debug mode. ExperienceData carries the same kind of values but lists its apps
 * directly.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "foundation/addressables/AssetReference.h"
#include "foundation/idsystem/IdGroup.h"
#include "foundation/widgets/PagedContentDataObject.h"

namespace Core {

/// A scene that an application opens beside its main one.
struct SceneSettings {
    static void Describe(Engine::Schema<SceneSettings>& type) {
        type.Field("SceneName", &SceneSettings::SceneName).Field("UseScene", &SceneSettings::UseScene);
    }
    std::string SceneName;
    bool UseScene = false;
};

// The numbers are repeated by hand in the EnumNames table at the end, so a new category needs an
// entry in both places.
enum class AppCategory { Core = 0, Tools = 1, Utility = 2, Collections = 3, Games = 4 };

/// An app of the tablet: its icon, its object template and where it is listed.
class TabletAppData : public PagedContent::PagedContentDataObject {
public:
    static void Describe(Engine::Schema<TabletAppData>& type) {
        // Brings in the inherited fields as well; the five listed after it are the app's own.
        type.Base<PagedContent::PagedContentDataObject>()
            .Field("_iconRef", &TabletAppData::_iconRef)
            .Field("_appRef", &TabletAppData::_appRef)
            .Field("_category", &TabletAppData::_category)
            .Field("_version", &TabletAppData::_version)
            .Field("_beta", &TabletAppData::_beta);
    }
    Addressable::AssetReference _iconRef;
    Addressable::AssetReference _appRef;
    AppCategory _category = AppCategory::Core;
    std::string _version;
    bool _beta = false;
};

/// An application descriptor: its version, main scene, tablet apps and linked scenes.
class ExperienceData {
public:
    static void Describe(Engine::Schema<ExperienceData>& type) {
        type.Field("Major", &ExperienceData::Major)
            .Field("Minor", &ExperienceData::Minor)
            .Field("Patch", &ExperienceData::Patch)
            .Field("Build", &ExperienceData::Build)
            .Field("MainScene", &ExperienceData::MainScene)
            .Field("TabletAppDatas", &ExperienceData::TabletAppDatas)
            .Field("LinkedScenes", &ExperienceData::LinkedScenes);
    }
    virtual ~ExperienceData() = default;
    std::string Version() const { return fmt::format("{}.{}.{}.{}", Major, Minor, Patch, Build); }

    int Major = 0, Minor = 0, Patch = 0, Build = 0;
    std::string MainScene;
    std::vector<std::shared_ptr<TabletAppData>> TabletAppDatas;
    std::vector<SceneSettings> LinkedScenes;
};

/// The descriptor that the bootstrap opens.
class ExperienceSettings {
public:
    static void Describe(Engine::Schema<ExperienceSettings>& type) {
        type.Field("_major", &ExperienceSettings::_major)
            .Field("_minor", &ExperienceSettings::_minor)
            .Field("_patch", &ExperienceSettings::_patch)
            .Field("_build", &ExperienceSettings::_build)
            .Field("_mainScene", &ExperienceSettings::_mainScene)
            .Field("_tabletAppDatas", &ExperienceSettings::_tabletAppDatas)
            .Field("_linkedScenes", &ExperienceSettings::_linkedScenes);
    }
    virtual ~ExperienceSettings() = default;
    std::string Version() const { return fmt::format("{0}.{1}.{2}.{3}", _major, _minor, _patch, _build); }
    // Returns a reference into this object, so it is valid while the descriptor lives; Bootstrap
    // copies the name before loading.
    const std::string& MainScene() const { return _mainScene; }

    int _major = 0, _minor = 0, _patch = 0, _build = 0;
    std::string _mainScene;
    // Refers to the apps through one shared ID group, unlike the direct list in ExperienceData.
    std::shared_ptr<ID::IdGroup> _tabletAppDatas;
    std::vector<SceneSettings> _linkedScenes;
};

/// A scene's own data: its title.
class SceneData {
public:
    static void Describe(Engine::Schema<SceneData>& type) { type.Field("Title", &SceneData::Title); }
    virtual ~SceneData() = default;
    std::string Title;
};

}  // namespace Core

template <>
struct Engine::EnumNames<Core::AppCategory> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        // Built on the first call and kept for the rest of the process, so the returned reference
        // stays valid.
        static const std::vector<std::pair<std::string_view, int>> names{
            {"Core", 0}, {"Tools", 1}, {"Utility", 2}, {"Collections", 3}, {"Games", 4}};
        return names;
    }
};

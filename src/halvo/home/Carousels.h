#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "halvo/faceplates/FaceplateData.h"

namespace Halvo {

struct Cartridge;
class FaceplateSetter;
class HomeController;

/// What both 3D carousels share: three models side by side in front of a moved camera, stepped
/// with the stick (wrapping around, with a short repeat delay), confirmed with jump and left
/// with run. A carousel with nothing to show shows no models and can still be left.
class Carousel : public Engine::Component {
public:
    static constexpr float RepeatDelay = 0.2f;
    static constexpr float StepThreshold = 0.5f;

    void Open();
    void Move(glm::vec2 direction);
    void DoClose(bool started);
    void Close();
    int CurrentIndex() const { return _current; }
    /// The slot objects while open (left, middle, right); none while closed.
    const std::array<Engine::Ref<Engine::Object>, 3>& Objects() const { return _objects; }

protected:
    virtual void MoveCamera() = 0;
    virtual void LoadItems() = 0;
    virtual int ItemCount() const = 0;
    virtual int StoredIndex() const = 0;
    virtual void InitializeSlot(Engine::Object& slot, int item) = 0;
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    virtual void Closed() = 0;
    void Confirm(bool started);
    virtual void Chosen() = 0;
    void Update() override;
    void OnDisable() override;
    virtual HomeController* Home() const = 0;
    virtual const std::string& TemplateKey() const = 0;
    void Join(bool on);
    Engine::Task<void> FinishClose();
    void Refresh();
    void DestroySlots();
    bool JustOpened() const;

    std::array<Engine::Ref<Engine::Object>, 3> _objects;
    int _current = 0;
    float _selectTimer = 0;
    bool _open = false;
    uint64_t _openedFrame = 0;  ///< The press that opened the carousel does not confirm it too.
    virtual std::array<glm::vec3, 3> SlotPositions() const = 0;
};

/// The cartridge carousel: the shell's cartridges below the console.
class CartridgeSelector : public Carousel {
public:
    static void Describe(Engine::Schema<CartridgeSelector>& type);
    void SelectCartridge(bool started) { Confirm(started); }

private:
    void MoveCamera() override;
    void LoadItems() override;
    int ItemCount() const override { return int(_cartridges.size()); }
    int StoredIndex() const override;
    void InitializeSlot(Engine::Object& slot, int item) override;
    void Closed() override;
    void Chosen() override;
    std::array<glm::vec3, 3> SlotPositions() const override;
    HomeController* Home() const override;
    const std::string& TemplateKey() const override { return _cartridgeObjectTemplate; }

    std::string _cartridgeObjectTemplate;
    Engine::Ref<HomeController> _home;
    std::vector<std::shared_ptr<Cartridge>> _cartridges;
};

/// The faceplate carousel: small consoles wearing the downloaded faceplates, in place of the
/// console, which hides while it is open.
class FaceplateSelector : public Carousel {
public:
    static void Describe(Engine::Schema<FaceplateSelector>& type);
    void SelectFaceplate(bool started) { Confirm(started); }

private:
    void MoveCamera() override;
    void LoadItems() override;
    int ItemCount() const override { return int(_facePlates.size()); }
    int StoredIndex() const override;
    void InitializeSlot(Engine::Object& slot, int item) override;
    void OnOpened() override;
    void OnClosing() override;
    void Closed() override;
    void Chosen() override;
    std::array<glm::vec3, 3> SlotPositions() const override;
    HomeController* Home() const override;
    const std::string& TemplateKey() const override { return _faceplateObjectTemplate; }

    std::string _faceplateObjectTemplate;
    Engine::Ref<HomeController> _home;
    std::vector<FaceplateData> _facePlates;
};

/// The cartridge model of the carousel: its label shows the cartridge's picture and colour.
class CartridgeObject : public Engine::Component {
public:
    static void Describe(Engine::Schema<CartridgeObject>& type);
    void Initialize(const Cartridge& cartridge);

private:
    Engine::Ref<Engine::MeshRenderer> _sticker;
};

/// A small console of the faceplate carousel.
class FaceplateObject : public Engine::Component {
public:
    static void Describe(Engine::Schema<FaceplateObject>& type);
    void Initialize(const FaceplateData& faceplate);

private:
    Engine::Ref<FaceplateSetter> _faceplate;
};

enum class Themes : int { Default = 0, DefaultBlue = 1, DefaultGreen = 2, DefaultRed = 3, DefaultYellow = 4 };

/// Picks its sprite renderer's picture by theme when it wakes.
class ThemeOrganizer : public Engine::Component {
public:
    static void Describe(Engine::Schema<ThemeOrganizer>& type);

private:
    void Awake() override;

    Themes _currentTheme = Themes::Default;
    std::shared_ptr<Engine::Sprite> _default, _defaultBlue, _defaultGreen, _defaultRed, _defaultYellow;
};

}  // namespace Halvo

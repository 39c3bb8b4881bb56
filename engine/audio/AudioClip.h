#pragma once

#include <memory>
#include <string>
#include <utility>

namespace Engine {

// A loaded sound: its name, its length and whatever the device that loaded it needs to play it.
class AudioClip {
public:
    // What a device keeps per clip (decoded samples, a mixer handle); released with the clip.
    class BackendData {
    public:
        virtual ~BackendData() = default;
    };

    AudioClip(std::string name, float lengthSeconds, std::shared_ptr<BackendData> backendData = {})
        : _name(std::move(name)), _length(lengthSeconds), _backendData(std::move(backendData))
    {
    }

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] float Length() const { return _length; }
    [[nodiscard]] BackendData* Backend() const { return _backendData.get(); }

private:
    std::string _name;
    float _length;
    std::shared_ptr<BackendData> _backendData;
};

}

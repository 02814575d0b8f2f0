#pragma once

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Library::CanvasNamespace {

// The toast that says why a fight does not start: the toast's and its text's running tweens are
// killed, the toast shows and grows to 1.2 over 2 s; after 3 s its text fades out over 1.2 s, and
// then the toast hides, shrinks to nothing and its text is opaque again.
void PlayFightToast(engine::GameObject& toast, engine::Text& toastText);

} // namespace Library::CanvasNamespace

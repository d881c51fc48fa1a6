/*
 * Declares engine types by name only, so that headers can hold pointers and references to them
 * without including their definitions; code that uses their members needs those.
 */
#pragma once

namespace engine {

class Animator;
class AudioSource;
class Body;
class Button;
class Camera;
class Canvas;
class Component;
class ContentSizeFitter;
class Engine;
class EventSystem;
class Fields;
class Graphic;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class ParticleSystem;
class RawImage;
class Routine;
class Scene;
class SceneObject;
class ScrollView;
class Slider;
class SpriteRenderer;
class Template;
class Text;
class Toggle;
class VerticalLayoutGroup;
struct AudioClip;
struct Sprite;

} // namespace engine

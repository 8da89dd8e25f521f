// The Phaser namespace the pages get: Phaser's own custom-build approach (an entry that lists
// only the parts wanted, as its phaser-core.js does), holding what our games and the rex
// components use. Whatever a listed module needs itself it still requires, so leaving a part out
// here only drops what nothing uses: tilemaps, bitmap text, video, meshes, shaders, ropes, DOM
// elements, blitters, gamepads, Matter physics, curves and actions as namespaces, and the loader's
// file types other than images, atlases and JSON. A game object missing here has no
// `add.<name>` factory; the vendor-bundle browser test names every path our scripts reach.
const CONST = require('phaser/src/const');
const Extend = require('phaser/src/utils/object/Extend');

// Factories and creators register themselves (`add.image`, `make.text`, ...) when required.
const GameObjects = {
  Events: require('phaser/src/gameobjects/events'),
  DisplayList: require('phaser/src/gameobjects/DisplayList'),
  GameObjectCreator: require('phaser/src/gameobjects/GameObjectCreator'),
  GameObjectFactory: require('phaser/src/gameobjects/GameObjectFactory'),
  UpdateList: require('phaser/src/gameobjects/UpdateList'),
  Components: require('phaser/src/gameobjects/components'),
  GetCalcMatrix: require('phaser/src/gameobjects/GetCalcMatrix'),
  BuildGameObject: require('phaser/src/gameobjects/BuildGameObject'),
  BuildGameObjectAnimation: require('phaser/src/gameobjects/BuildGameObjectAnimation'),
  GameObject: require('phaser/src/gameobjects/GameObject'),
  Container: require('phaser/src/gameobjects/container/Container'),
  Graphics: require('phaser/src/gameobjects/graphics/Graphics.js'),
  Group: require('phaser/src/gameobjects/group/Group'),
  Image: require('phaser/src/gameobjects/image/Image'),
  Layer: require('phaser/src/gameobjects/layer/Layer'),
  NineSlice: require('phaser/src/gameobjects/nineslice/NineSlice'),
  Particles: require('phaser/src/gameobjects/particles'),
  RenderTexture: require('phaser/src/gameobjects/rendertexture/RenderTexture'),
  Sprite: require('phaser/src/gameobjects/sprite/Sprite'),
  Text: require('phaser/src/gameobjects/text/Text'),
  GetTextSize: require('phaser/src/gameobjects/text/GetTextSize'),
  MeasureText: require('phaser/src/gameobjects/text/MeasureText'),
  TextStyle: require('phaser/src/gameobjects/text/TextStyle'),
  TileSprite: require('phaser/src/gameobjects/tilesprite/TileSprite'),
  Zone: require('phaser/src/gameobjects/zone/Zone'),
  Shape: require('phaser/src/gameobjects/shape/Shape'),
  Rectangle: require('phaser/src/gameobjects/shape/rectangle/Rectangle'),
  Factories: {
    Container: require('phaser/src/gameobjects/container/ContainerFactory'),
    Graphics: require('phaser/src/gameobjects/graphics/GraphicsFactory'),
    Group: require('phaser/src/gameobjects/group/GroupFactory'),
    Image: require('phaser/src/gameobjects/image/ImageFactory'),
    Layer: require('phaser/src/gameobjects/layer/LayerFactory'),
    NineSlice: require('phaser/src/gameobjects/nineslice/NineSliceFactory'),
    Particles: require('phaser/src/gameobjects/particles/ParticleEmitterFactory'),
    Rectangle: require('phaser/src/gameobjects/shape/rectangle/RectangleFactory'),
    RenderTexture: require('phaser/src/gameobjects/rendertexture/RenderTextureFactory'),
    Sprite: require('phaser/src/gameobjects/sprite/SpriteFactory'),
    Text: require('phaser/src/gameobjects/text/TextFactory'),
    TileSprite: require('phaser/src/gameobjects/tilesprite/TileSpriteFactory'),
    Zone: require('phaser/src/gameobjects/zone/ZoneFactory'),
  },
  Creators: {
    Container: require('phaser/src/gameobjects/container/ContainerCreator'),
    Graphics: require('phaser/src/gameobjects/graphics/GraphicsCreator'),
    Group: require('phaser/src/gameobjects/group/GroupCreator'),
    Image: require('phaser/src/gameobjects/image/ImageCreator'),
    Layer: require('phaser/src/gameobjects/layer/LayerCreator'),
    NineSlice: require('phaser/src/gameobjects/nineslice/NineSliceCreator'),
    Particles: require('phaser/src/gameobjects/particles/ParticleEmitterCreator'),
    RenderTexture: require('phaser/src/gameobjects/rendertexture/RenderTextureCreator'),
    Sprite: require('phaser/src/gameobjects/sprite/SpriteCreator'),
    Text: require('phaser/src/gameobjects/text/TextCreator'),
    TileSprite: require('phaser/src/gameobjects/tilesprite/TileSpriteCreator'),
    Zone: require('phaser/src/gameobjects/zone/ZoneCreator'),
  },
};

const Input = Extend(
  false,
  {
    CreatePixelPerfectHandler: require('phaser/src/input/CreatePixelPerfectHandler'),
    CreateInteractiveObject: require('phaser/src/input/CreateInteractiveObject'),
    Events: require('phaser/src/input/events'),
    InputManager: require('phaser/src/input/InputManager'),
    InputPlugin: require('phaser/src/input/InputPlugin'),
    InputPluginCache: require('phaser/src/input/InputPluginCache'),
    Keyboard: require('phaser/src/input/keyboard'),
    Mouse: require('phaser/src/input/mouse'),
    Pointer: require('phaser/src/input/Pointer'),
    Touch: require('phaser/src/input/touch'),
  },
  require('phaser/src/input/const'),
);

// File types register their `load.<type>` methods when required.
const Loader = Extend(
  false,
  {
    Events: require('phaser/src/loader/events'),
    FileTypes: {
      AtlasJSONFile: require('phaser/src/loader/filetypes/AtlasJSONFile'),
      ImageFile: require('phaser/src/loader/filetypes/ImageFile'),
      JSONFile: require('phaser/src/loader/filetypes/JSONFile'),
    },
    File: require('phaser/src/loader/File'),
    FileTypesManager: require('phaser/src/loader/FileTypesManager'),
    GetURL: require('phaser/src/loader/GetURL'),
    LoaderPlugin: require('phaser/src/loader/LoaderPlugin'),
    MergeXHRSettings: require('phaser/src/loader/MergeXHRSettings'),
    MultiFile: require('phaser/src/loader/MultiFile'),
    XHRLoader: require('phaser/src/loader/XHRLoader'),
    XHRSettings: require('phaser/src/loader/XHRSettings'),
  },
  require('phaser/src/loader/const'),
);

const Geom = Extend(
  false,
  {
    Circle: require('phaser/src/geom/circle'),
    Ellipse: require('phaser/src/geom/ellipse'),
    Intersects: require('phaser/src/geom/intersects'),
    Line: require('phaser/src/geom/line'),
    Point: require('phaser/src/geom/point'),
    Polygon: require('phaser/src/geom/polygon'),
    Rectangle: require('phaser/src/geom/rectangle'),
    Triangle: require('phaser/src/geom/triangle'),
  },
  require('phaser/src/geom/const'),
);

let Phaser = {
  Animations: require('phaser/src/animations'),
  BlendModes: require('phaser/src/renderer/BlendModes'),
  Cache: require('phaser/src/cache'),
  Cameras: { Scene2D: require('phaser/src/cameras/2d') },
  Core: require('phaser/src/core'),
  Class: require('phaser/src/utils/Class'),
  Data: require('phaser/src/data'),
  Display: require('phaser/src/display'),
  DOM: require('phaser/src/dom'),
  Events: require('phaser/src/events'),
  FX: require('phaser/src/fx'),
  Game: require('phaser/src/core/Game'),
  GameObjects,
  Geom,
  Input,
  Loader,
  Math: require('phaser/src/math'),
  Physics: { Arcade: require('phaser/src/physics/arcade') },
  Plugins: require('phaser/src/plugins'),
  Renderer: require('phaser/src/renderer'),
  Scale: require('phaser/src/scale'),
  ScaleModes: require('phaser/src/renderer/ScaleModes'),
  Scene: require('phaser/src/scene/Scene'),
  Scenes: require('phaser/src/scene'),
  Structs: require('phaser/src/structs'),
  Textures: require('phaser/src/textures'),
  Time: require('phaser/src/time'),
  Tweens: require('phaser/src/tweens'),
  Utils: require('phaser/src/utils'),
};

Phaser = Extend(false, Phaser, CONST);

module.exports = Phaser;

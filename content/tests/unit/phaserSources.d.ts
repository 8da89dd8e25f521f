// Phaser's source modules ship without typings; these are the ones the unit tests load.

declare module 'phaser/src/data/DataManager.js' {
  /** The class of the game's registry. */
  const DataManager: typeof import('phaser').Data.DataManager;
  export default DataManager;
}

declare module 'phaser/src/events/EventEmitter.js' {
  /** The emitter of the game's registry. */
  const EventEmitter: typeof import('phaser').Events.EventEmitter;
  export default EventEmitter;
}

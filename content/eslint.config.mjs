// The TypeScript of the pages and games, checked with typescript-eslint's type-checked
// recommended rules: a floating promise or an unsafe `any` is a real fault in asynchronous play.
import tseslint from 'typescript-eslint';

export default tseslint.config(
  {
    files: ['src/**/*.ts', 'tests/unit/**/*.ts'],
    extends: [tseslint.configs.recommendedTypeChecked],
    languageOptions: {
      parserOptions: { projectService: true, tsconfigRootDir: import.meta.dirname },
    },
    rules: {
      // A hook a subclass may override names the parameters it passes on, used or not; such a
      // name starts with "_".
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
    },
  },
  {
    // Without a GPU the host leaves Phaser on its Canvas renderer, which ignores tints and WebGL's
    // effects: a picture drawn that way looks right only with a GPU. framework/render/ draws tints
    // on both renderers, and the framework puts its replacements of Phaser's Canvas drawing on
    // every game (render/phaserPatches.ts); nothing else calls them or what they replace.
    files: ['src/**/*.ts'],
    ignores: ['src/framework/render/**'],
    rules: {
      'no-restricted-properties': [
        'error',
        ...['setTint', 'setTintFill', 'clearTint'].map((property) => ({
          property,
          message: 'The Canvas renderer ignores tints: use setPictureTint or clearPictureTint of framework/render/tint.',
        })),
        ...['preFX', 'postFX', 'setPostPipeline', 'createBitmapMask'].map((property) => ({
          property,
          message: 'Drawn on WebGL only: the Canvas renderer, used without a GPU, leaves it out.',
        })),
        { property: 'renderCanvas', message: 'Canvas drawing is replaced by framework/render/ alone.' },
      ],
      'no-restricted-syntax': [
        'error',
        {
          selector: 'AssignmentExpression > MemberExpression.left[property.name=/^tint(Fill|TopLeft|TopRight|BottomLeft|BottomRight)?$/]',
          message: 'The Canvas renderer ignores tints: use setPictureTint or clearPictureTint of framework/render/tint.',
        },
      ],
      'no-restricted-imports': [
        'error',
        {
          patterns: [
            {
              group: ['**/render/canvasDrawing', '**/render/directTiles', '**/render/turnedCopies', '**/render/steadySteps'],
              message: 'The framework puts these on every game through render/phaserPatches.',
            },
          ],
        },
      ],
    },
  },
);
